#include "furniture/ui/AbrirDialogoMueble.h"

#include "furniture/ui/DialogosBano.h"
#include "furniture/ui/DialogosMedidas.h"
#include "furniture/ui/DialogosOrientacion.h"
#include "furniture/ui/MesaProp.h"
#include "platform/Servicios.h"

std::unique_ptr<DialogoMueble> CrearDialogoMueble(Dibujo& d, TipoMueble tipo, QWidget* principal,
                                                  bool conDueno) {
    switch (tipo) {
    case TipoMueble::Mesa:
        return std::make_unique<MesaProp>(d, principal, conDueno);
    case TipoMueble::Silla:
        return std::make_unique<SillaProp>(d, principal, conDueno);
    case TipoMueble::Armario:
        return std::make_unique<ArmarioProp>(d, principal, conDueno);
    case TipoMueble::Asiento:
        return std::make_unique<AsientoProp>(d, principal, conDueno);
    case TipoMueble::Banera:
        return std::make_unique<BaneraProp>(d, principal, conDueno);
    case TipoMueble::Fregadero:
        return std::make_unique<FregaderoProp>(d, principal, conDueno);
    case TipoMueble::Cama90:
        return std::make_unique<Cama90Prop>(d, principal, conDueno);
    case TipoMueble::Cama130:
        return std::make_unique<Cama130Prop>(d, principal, conDueno);
    case TipoMueble::Inodoro:
        return std::make_unique<InodoroProp>(d, principal, conDueno);
    case TipoMueble::Lavabo:
        return std::make_unique<LavaboProp>(d, principal, conDueno);
    case TipoMueble::Bidet:
        return std::make_unique<BidetProp>(d, principal, conDueno);
    case TipoMueble::Ducha:
        return std::make_unique<DuchaProp>(d, principal, conDueno);
    case TipoMueble::Urinario:
        return std::make_unique<UrinarioProp>(d, principal, conDueno);
    case TipoMueble::Cocina:
        return std::make_unique<CocinaProp>(d, principal, conDueno);
    case TipoMueble::Nevera:
        return std::make_unique<NeveraProp>(d, principal, conDueno);
    case TipoMueble::Lavadora:
        return std::make_unique<LavadoraProp>(d, principal, conDueno);
    case TipoMueble::Lavadero:
        return std::make_unique<LavaderoProp>(d, principal, conDueno);
    case TipoMueble::Vertedero:
        return std::make_unique<VertederoProp>(d, principal, conDueno);
    }
    return nullptr;
}

void AbrirDialogoMueble(Dibujo& d, QWidget* principal, TipoMueble tipo, int16_t Numero,
                        bool conDueno) {
    const std::unique_ptr<DialogoMueble> dialogo = CrearDialogoMueble(d, tipo, principal, conDueno);
    if (!dialogo)
        return;
    dialogo->Numero = Numero;
    if (dialogo->Form_Load())
        servicios().MostrarModal(*dialogo);
}
