// What the fuzz targets share: a failed property stops the run as a finding.
#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

// libFuzzer saves the input that led here and the run fails.
#define COMPROBAR(condicion, texto)                                                                \
    do {                                                                                           \
        if (!(condicion)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s (%s)\n", __FILE__, __LINE__, #condicion,               \
                         QString(texto).toUtf8().constData());                                     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)
