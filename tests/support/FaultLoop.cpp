/*
 * Runs a trial again and again, with the fault one operation later each time, until the code under
 * test finishes before the fault is due. This is repeated for each pairing of fault and ending.
 * The trial has to call Arm and then Restart, since Restart records whether the fault came.
 */
#include "support/FaultLoop.h"

namespace Marovane {

int ForEachFault(const std::function<void(FaultCase&)>& trial) {
    const struct {
        const char* name;
        void (FaultyFileSystem::*restart)();
    } endings[] = {
        {"restart", &FaultyFileSystem::Restart},
        {"power cut", &FaultyFileSystem::CutPowerAndRestart},
        {"power cut that keeps names", &FaultyFileSystem::CutPowerKeepingNamesAndRestart},
    };

    int faultsTried = 0;
    for (const auto& ending : endings) {
        for (const Fault fault : {Fault::Once, Fault::FromThenOn}) {
            for (int operation = 1; !testing::Test::HasFailure(); ++operation) {
                SCOPED_TRACE(testing::Message()
                             << fault << " at operation " << operation << ", " << ending.name);
                FaultyFileSystem files;
                // Declared after the files, so it ends before they do.
                const ScopedFileSystem scope(files);

                FaultCase faultCase{files, operation, fault, ending.restart};
                trial(faultCase);
                // Code with 4 operations faults in runs 1 to 4; run 5 ends the loop and is not
                // counted.
                if (!faultCase.hasFaulted) {
                    EXPECT_GT(operation, 1) << "the code under test bypassed the file interface";
                    break;
                }
                ++faultsTried;
            }
        }
    }
    return faultsTried;
}

} // namespace Marovane
