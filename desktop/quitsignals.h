#pragma once

// A request to end the program by a signal (SIGTERM as a desktop session or a service manager
// sends it, SIGHUP as a closed terminal does, SIGINT as Ctrl+C) ends the event loop as the
// player's own exit does, so that what the program does on its way out is done: the default
// action would end it on the spot. Call once, with the application made.
void quitOnTerminationSignals();
