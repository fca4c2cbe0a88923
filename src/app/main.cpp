/*
 * Hands the program's command line to runGame and exits with whatever code it returns.
 */
#include "ui/launch.h"

int main(int argc, char* argv[]) { return valdara::ui::runGame(argc, argv); }
