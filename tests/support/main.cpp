// Test entry: the offscreen platform unless told otherwise, and the program's
// own application object, so events pass the same boundary as in the program.
// Started for a call in another process, the program makes that call instead of
// running the tests.
#include "EnOtroProceso.h"
#include "PlazoPrueba.h"
#include "platform/ui/Aplicacion.h"

#include <QStyleHints>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test's waits share a deadline counted from its start.
struct PlazoDeCadaPrueba : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { EmpezarPlazoPrueba(); }
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    AplicacionPlanzor app(argc, argv);
    // A blinking caret would change the screen between any two looks at it.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    EnOtroProceso::HacerLlamadaPedida();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PlazoDeCadaPrueba);
    return RUN_ALL_TESTS();
}
