// Time to create the embedded demo suite on disk, as on a workstation's first
// start (or a start afresh), in a fresh temporary folder.
// Run: bench_suite_start [runs]
#include "platform/data/Connection.h"
#include "platform/data/SuiteDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    for (int run = 1; run <= runs; ++run) {
        QTemporaryDir dir;
        QElapsedTimer timer;
        timer.start();
        auto connection = suite::openEmbeddedSuite(dir.filePath(QStringLiteral("suite")));
        std::printf("run %d: %lld ms\n", run, static_cast<long long>(timer.elapsed()));
    }
    return 0;
}
