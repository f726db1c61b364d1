#pragma once

#include <QString>
#include <exception>
#include <functional>

// An error whose message is meant for the player's eyes.
class Exception : public std::exception {
public:
    explicit Exception(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& Message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// Qt's event loop is not exception-safe, so every call from Qt into the game's code runs through
// here: an error ends that one handler, is shown in the standard error box, and the program goes
// on with the next event.
void guarded(const std::function<void()>& handler);
// The same, with the error's message handed to `report` instead of shown: for code that has no
// box of its own to show.
void guarded(const std::function<void()>& handler,
             const std::function<void(const QString&)>& report);
