#include "platform/ui/Aplicacion.h"
#include "shell/Planzor.h"

int main(int argc, char** argv) {
    AplicacionPlanzor app(argc, argv);
    Planzor ventana;
    ventana.show();
    return app.exec();
}
