#include "Configurator/ConfiguratorApp.h"
#include "Platform/ProcessHeap.h"

// Built with the sanitizers, a run lets go of everything it holds, so that
// what it leaks is found.
#if defined(__SANITIZE_ADDRESS__)
#define KUVO_FULL_SHUTDOWN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define KUVO_FULL_SHUTDOWN 1
#endif
#endif

int main(int argc, char** argv) {
    Platform::PrepareProcessHeap();
    CConfiguratorApp app;
#ifndef KUVO_FULL_SHUTDOWN
    app.EndHeadlessRunsWithTheProcess();
#endif
    return app.RunProgram(argc, argv);
}
