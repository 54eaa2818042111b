#include "Configurator/ConfiguratorApp.h"

int main(int argc, char** argv) {
    CConfiguratorApp app;
    return app.RunProgram(argc, argv);
}
