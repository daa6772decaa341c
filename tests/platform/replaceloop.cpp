// replaceloop.cpp: replaces one file over and over with two long values in turn, and writes
// one byte to its output after every complete replace. The kill test kills it at random.
#include "platform/filestore.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fputs("usage: quorvane_replaceloop FILE LENGTH_A LENGTH_B\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QByteArray values[] = {QByteArray(std::atoi(argv[2]), 'A'),
                                 QByteArray(std::atoi(argv[3]), 'B')};
    quorvane::DiskFileStore files;
    for (unsigned n = 0;; ++n) {
        if (!files.replace(path, values[n % 2]))
            return 1;
        std::fputc('.', stdout);
        std::fflush(stdout);
    }
}
