#pragma once

// Makes the shell's built-in pictures available (the library is static, so
// its resources are registered by hand).
void initShellResources();
