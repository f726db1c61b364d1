#include <gtest/gtest.h>

#include <QApplication>

#include "help.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Tumblor"));
    const int result = RUN_ALL_TESTS();
    HelpEngine().Quit();
    return result;
}
