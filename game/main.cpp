// main.cpp: Quorvane, a number-deduction game.
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return 0;
}
