#include "app/GameMain.h"

#include "app/GameScenes.h"
#include "engine/run/Run.h"

int RunGame(int argc, char** argv) {
    engine::RunOptions options;
    options.program = "moto";
    options.windowTitle = "Moto Racer";
    options.logFileName = "moto.log";
    options.arguments.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
    return engine::Run(options, [] {
        RegisterGameScenes();
        StartFirstScene();
    });
}
