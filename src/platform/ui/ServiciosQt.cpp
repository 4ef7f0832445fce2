// The production services, on Qt.
#include "platform/ui/ServiciosQt.h"

#include "platform/ui/ProveedorIconos.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QMessageBox>
#include <QStyle>
#include <QTreeView>
#include <QUrl>

namespace {

QMessageBox::Icon icono(int estilo) {
    switch (estilo & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Turns "Descripción(*.ext)|*.ext|..." into Qt's "Descripción(*.ext);;...".
QString filtroQt(const QString& filtro) {
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString descripcion = partes[i];
        if (!descripcion.contains(QLatin1Char('(')))
            descripcion += QLatin1String(" (") + partes[i + 1] + QLatin1Char(')');
        filtros << descripcion;
    }
    return filtros.join(QLatin1String(";;"));
}

class ServiciosQt : public Servicios {
public:
    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
        // The program's texts break lines with a lone carriage return.
        QString lineas = texto;
        lineas.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        lineas.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox caja(icono(estilo), titulo, lineas, QMessageBox::NoButton,
                         QApplication::activeWindow());
        switch (estilo & 0x7) {
        case vbYesNoCancel:
            caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case vbYesNo:
            caja.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        default:
            caja.setStandardButtons(QMessageBox::Ok);
            break;
        }
        const std::pair<QMessageBox::StandardButton, QString> textos[] = {
            {QMessageBox::Yes, QStringLiteral("&Sí")},
            {QMessageBox::No, QStringLiteral("&No")},
            {QMessageBox::Cancel, QStringLiteral("Cancelar")},
            {QMessageBox::Ok, QStringLiteral("Aceptar")},
        };
        for (const auto& [boton, texto] : textos)
            if (QAbstractButton* b = caja.button(boton))
                b->setText(texto);
        switch (caja.exec()) {
        case QMessageBox::Yes:
            return vbYes;
        case QMessageBox::No:
            return vbNo;
        case QMessageBox::Cancel:
            return vbCancel;
        default:
            return (estilo & 0x7) == vbYesNoCancel ? vbCancel : vbOK;
        }
    }

    void MostrarModal(QDialog& dialogo) override { dialogo.exec(); }

    std::optional<QString> ElegirArchivo(const PeticionArchivo& p) override {
        ProveedorIconos iconos; // the dialog's model uses it until the dialog is gone
        // Qt would take a missing folder's last name for the file name offered.
        QFileDialog dialogo(QApplication::activeWindow(), p.titulo, CarpetaOHogar(p.carpeta),
                            filtroQt(p.filtro));
        dialogo.setAcceptMode(p.guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialogo.setFileMode(p.guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialogo.setDefaultSuffix(p.extension);
        // The program's save dialogs replace a chosen file without a question.
        dialogo.setOption(QFileDialog::DontConfirmOverwrite);
        dialogo.setIconProvider(&iconos);
        // Qt sizes the places list for English names: "Equipo" would be cut.
        if (auto* lugares = dialogo.findChild<QAbstractItemView*>(QStringLiteral("sidebar")))
            lugares->setMinimumWidth(lugares->sizeHintForColumn(0) + 2 * lugares->frameWidth() +
                                     lugares->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        // The type and date columns would show only the ends of their texts: they
        // are sized to them, and the dialog widened so that the list needs no scroll bar.
        if (auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"))) {
            for (const int columna : {2, 3})
                lista->header()->setSectionResizeMode(columna, QHeaderView::ResizeToContents);
            dialogo.resize(dialogo.sizeHint().expandedTo(QSize(800, 440)));
        }
        if (!p.nombre.isEmpty())
            dialogo.selectFile(p.nombre);
        if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
            return std::nullopt;
        return dialogo.selectedFiles().first();
    }

    void CopiarImagen(const QImage& imagen) override {
        QApplication::clipboard()->setImage(imagen);
    }

    void Pitido() override { QApplication::beep(); }

    void AbrirAyuda(const QString& ruta) override {
        QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
    }
    QString Carpeta() override { return QCoreApplication::applicationDirPath(); }
};

} // namespace

Servicios& ServiciosDeQt() {
    static ServiciosQt qt;
    return qt;
}
