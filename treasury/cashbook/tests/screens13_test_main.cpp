#include <QApplication>

int runPendingScreenTest(int argc, char** argv);
int runEntryQueryScreenTest(int argc, char** argv);

// The pending entries and the entry query share one test program.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int failed = runPendingScreenTest(argc, argv);
    failed += runEntryQueryScreenTest(argc, argv);
    return failed;
}
