// The headless game runner: `game --help` lists the options.
#include "app/CommandLineRun.h"

int main(int argc, char** argv) {
    return app::RunCommandLine("game", argc, argv);
}
