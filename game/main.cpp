// The game executable: flags, data folder, store, engine, first scene, loop.
#include "app/GameMain.h"

int main(int argc, char** argv) { return RunGame(argc, argv); }
