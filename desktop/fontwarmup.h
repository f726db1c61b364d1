#pragma once

#include <future>
#include <thread>

// Gets the fonts ready on a thread of its own while the program starts. The first text a window
// draws waits for the system's font configuration to be read and for the application's list of
// fonts to be filled, about 15 ms on the machines we measured; the main thread meanwhile spends
// about as long connecting to the display and building the window, most of it on one core.
//
//   FontWarmUp fonts;              // before the application object: reads the configuration
//   QApplication app(argc, argv);
//   fonts.applicationCreated();    // goes on to fill the list of fonts
//   ...                            // build and show the window
//   fonts.finish();                // before the event loop, while the application lives
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void applicationCreated();
    // Waits for the work. Without applicationCreated the list of fonts is left to the first text.
    void finish();

private:
    std::promise<bool> m_applicationCreated;
    bool m_told = false;
    std::thread m_thread;
};
