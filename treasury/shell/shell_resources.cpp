#include "shell/shell_resources.h"

#include <QtGlobal>

#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void registerShellResources() {
    Q_INIT_RESOURCE(shell);
}

void initShellResources() {
    static std::once_flag once;
    std::call_once(once, &registerShellResources);
}
