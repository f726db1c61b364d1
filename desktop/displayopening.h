#pragma once

#include <QString>

// Holds Qt's own messages back while the application object opens the display. Where no display
// can be opened, Qt gives up with advice meant for whoever packaged the program and aborts; the
// player sees only the given line on the error output instead, and the program ends with
// status 1. Once the display is open, whatever was held goes out as it would have.
class DisplayOpening {
public:
    explicit DisplayOpening(const QString& failureLine);
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

    // The display is open: Qt's messages take their usual way again.
    void opened();

private:
    bool m_open = false;
};
