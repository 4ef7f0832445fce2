// Drawings for the drawing-file tests: a sketch reset from a settings file that
// does not exist, helpers that save it and open files into it, through the
// commands or not, and a small flat holding every kind of element.
#pragma once

#include "ArchivosPrueba.h"
#include "DibujoOrdenes.h"
#include "files/ArchivoDibujoEnDisco.h"
#include "files/EscrituraDibujo.h"
#include "files/LecturaDibujo.h"
#include "files/OrdenesArchivo.h"
#include "openings/KernelPuerta.h"
#include "openings/KernelVentana.h"
#include "platform/Ansi.h"
#include "sheet/LimitesHoja.h"

#include <memory>
#include <optional>

class DibujoArchivos : public DibujoOrdenes {
protected:
    SalvarFicheros dialogo;

    QString Ruta(const QString& nombre) const { return dir.filePath(nombre); }
    QString RutaConfiguracion() const { return dir.filePath(QStringLiteral("Plv.ini")); }

    // "Guardar" and "Abrir", the file dialog answered with ruta.
    std::optional<QString> Guardar(const QString& ruta) {
        servicios.archivos.push_back(ruta);
        return GuardarDibujo(d, dialogo);
    }
    std::optional<QString> AbrirArchivo(const QString& ruta) {
        servicios.archivos.push_back(ruta);
        return AbrirDibujo(d, e, dialogo, RutaConfiguracion());
    }

    static QByteArray Fixture(const char* nombre) {
        return LeerArchivo(QStringLiteral(PLANZOR_FIXTURES "/files/") + QLatin1String(nombre));
    }

    // Opens a file's text (CRLF added to each line) into a drawing.
    void AbrirEn(Dibujo& dib, ElementosPrueba& elementos, const QByteArray& bytes) {
        const QString ruta = Ruta(QStringLiteral("abrir.plv"));
        EscribirArchivo(ruta, bytes);
        const ArchivoDibujo a = LeerArchivoDibujo(ruta);
        ASSERT_EQ(a.Problema, ProblemaArchivo::Ninguno);
        CargarDibujo(dib, elementos, a.Documento, RutaConfiguracion());
    }
    void Abrir(const QByteArray& bytes) { AbrirEn(d, e, bytes); }
    // Lines joined with CRLF, in Windows-1252.
    static QByteArray Lineas(std::initializer_list<const char*> lineas) {
        QString t;
        for (const char* l : lineas)
            t += QString::fromUtf8(l) + QStringLiteral("\r\n");
        return t.toLatin1();
    }

    // A flat at the zoom in force: every furniture kind (a hidden chair), two walls joined at a
    // corner with their faces trimmed and the joined caps hidden, a deleted wall, a wall on its
    // own, a window and a two-leaf door in the walls, and texts, one deleted, one long with "ñ" and
    // "€".
    void Piso() {
        const double z = d.FactorZoomActual;
        for (int k = 0; k < kTiposMueble; ++k)
            Mueble(TipoMueble(k), float((600 + 700 * k) * z), float(800 * z));
        const int16_t silla = Mueble(TipoMueble::Silla, float(900 * z), float(2000 * z));
        d.Mueble(TipoMueble::Silla)(silla).Visible = false;
        d.Mueble(TipoMueble::Silla)(silla).Orientacion =
            Codigo<OrientacionMueble>::DeTexto(QStringLiteral("Sur"));
        d.Mueble(TipoMueble::Fregadero)(1).Escurridor = 0;
        d.Mueble(TipoMueble::Mesa)(0).MesaDimX = 1200; // a template saved as "modelo"

        // A corner: wall 1 along the top, wall 2 down from its end.
        const int16_t arriba =
            Pared(float(1000 * z), float(4000 * z), 0, 5000, QStringLiteral("Muro"), 1);
        const int16_t lado =
            Pared(float(6000 * z), float(4000 * z), -90, 3000, QStringLiteral("Muro"), 1);
        Segmento& caraExterior = d.LineaPared(arriba, 1);
        caraExterior.X2 += float(200 * z);
        Segmento& caraLado = d.LineaPared(lado, 3);
        caraLado.Y1 -= float(200 * z);
        d.Pared(arriba).Visible2 = false;
        d.Pared(lado).Visible1 = false;
        RehacerExtremosPared(d, arriba);
        RehacerExtremosPared(d, lado);
        const int16_t borrada = Pared(float(500 * z), float(9000 * z), 45, 2000);
        d.Pared.Descargar(borrada);
        for (int k = 1; k <= 4; ++k)
            d.LineaPared.Descargar(borrada, k);
        Pared(float(1000 * z), float(9000 * z), 0, 4000, QStringLiteral("Tabique"));
        d.TotalGrupos = 1;
        d.Pared(0).AnchoMuro = 250; // saved as default in the wall dialog

        const int16_t ventana = d.NumVentana++;
        ElementoVentana& v = d.Ventana.Cargar(ventana);
        v.NumeroPared = arriba;
        v.GrupoInicialPared = 1;
        v.AnchoMuro = 200;
        v.Tipo = TipoPared::Muro;
        v.Distancia = 1500;
        v.Estado = EstadoElemento::Edicion;
        const int16_t puerta = d.NumPuerta++;
        ElementoPuerta& p = d.Puerta.Cargar(puerta);
        p.NumeroPared = lado;
        p.GrupoInicialPared = 1;
        p.OrientacionLateral = LadoPuerta::Doble;
        p.Orientacion = OrientacionHueco::Abajo;
        p.Distancia = 800.5;
        p.Estado = EstadoElemento::Edicion;
        PintarVentana(d, ventana);
        PintarPuerta(d, puerta);

        Texto(QStringLiteral("Salón"), float(2000 * z), float(5000 * z));
        d.TextoLibre.Descargar(Texto(QStringLiteral("Pasillo"), float(2000 * z), float(5500 * z)));
        QString largo = QStringLiteral("Baño de la niña, 1.000 €; ");
        while (largo.size() < 300)
            largo += QStringLiteral("ñ€x");
        Texto(largo.left(300), float(2000 * z), float(6000 * z));
    }
};
