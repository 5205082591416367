#pragma once

// Runs this process as the start-up benchmark's child; its exit code.
int runStartUpChild(int argc, char** argv, bool empty);
