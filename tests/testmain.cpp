#include <gtest/gtest.h>

#include <QApplication>

#include "help.h"
#include "program.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    Application.Title = QStringLiteral("Tumblor");
    const int result = RUN_ALL_TESTS();
    HelpEngine().Quit();
    return result;
}
