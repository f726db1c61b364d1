#pragma once

#include <QString>
#include <future>
#include <optional>
#include <thread>

// Gets the fonts and the picture decoder ready on a thread of its own while the program starts.
// The first text a window draws waits for the system's font configuration to be read and for the
// application's list of fonts to be filled, about 15 ms on the machines we measured; the first
// picture read from a file waits for Qt to look through every picture plugin installed, about
// 1.5 ms more. The main thread meanwhile spends longer than both connecting to the display and
// building the window, most of it on one core.
//
//   StartWarmUp warmUp;                     // before the application object: reads the fonts'
//                                           // configuration
//   QApplication app(argc, argv);
//   warmUp.applicationCreated(picture);     // goes on to fill the list of fonts, then opens
//                                           // `picture` as the window will open its own
//   ...                                     // build and show the window
//   warmUp.finish();                        // before the event loop, while the application lives
class StartWarmUp {
public:
    StartWarmUp();
    ~StartWarmUp();
    StartWarmUp(const StartWarmUp&) = delete;
    StartWarmUp& operator=(const StartWarmUp&) = delete;

    // `picture`: a picture file of the kind the window reads first; none, or one that is not
    // there, leaves the plugins to the window.
    void applicationCreated(const QString& picture = {});
    // Waits for the work. Without applicationCreated the rest is left to the window.
    void finish();

private:
    // An empty optional: the application was never announced.
    std::promise<std::optional<QString>> m_applicationCreated;
    bool m_told = false;
    std::thread m_thread;
};
