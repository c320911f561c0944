#include "ui/TFormFlags.h"

#include "ui/Estilo.h"
#include "ui_TFormFlags.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tarifex {

namespace {

QLineEdit* campoFlag(Ui::TFormFlags& ui, int i) {
    QLineEdit* campos[] = {ui.eFlag1, ui.eFlag2, ui.eFlag3, ui.eFlag4, ui.eFlag5, ui.eFlag6};
    return campos[i];
}

} // namespace

TFormFlags::TFormFlags(QWidget* dono) : QDialog(dono), ui_(std::make_unique<Ui::TFormFlags>()) {
    ui_->setupUi(this);
    QStringList letras{QString()};
    for (char c = 'A'; c <= 'Z'; ++c)
        letras << QString(QLatin1Char(c));
    ui_->eFlagAbc->addItems(letras);
    prepararLista(ui_->eFlagAbc);
    for (int i = 0; i < 6; ++i) {
        QLineEdit* campo = campoFlag(*ui_, i);
        campo->installEventFilter(this);
        // Text that comes in without a key (the context menu's paste, a drop) keeps only its digits,
        // as the keys do.
        connect(campo, &QLineEdit::textEdited, this, [campo](const QString& texto) {
            QString digitos;
            int cursor = campo->cursorPosition();
            for (qsizetype j = 0; j < texto.size(); ++j) {
                if (texto[j] >= QLatin1Char('0') && texto[j] <= QLatin1Char('9'))
                    digitos += texto[j];
                else if (j < campo->cursorPosition())
                    --cursor;
            }
            if (digitos == texto) return;
            campo->setText(digitos);
            campo->setCursorPosition(cursor);
        });
    }
    ui_->eFlagAbc->installEventFilter(this);
    connect(ui_->btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->btCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFormFlags::~TFormFlags() = default;

void TFormFlags::carregar(const DadosFlags& dados) {
    for (int i = 0; i < 6; ++i)
        campoFlag(*ui_, i)->setText(dados.flag[i].toUpper());
    ui_->eFlagAbc->setCurrentIndex(dados.abc.isEmpty() ? -1 : ui_->eFlagAbc->findText(dados.abc));
}

DadosFlags TFormFlags::dados() const {
    DadosFlags d;
    for (int i = 0; i < 6; ++i)
        d.flag[i] = campoFlag(*ui_, i)->text();
    d.abc = ui_->eFlagAbc->currentIndex() < 0 ? QString() : ui_->eFlagAbc->currentText();
    return d;
}

bool TFormFlags::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QDialog::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // Enter moves on to the next control, in the six fields and in the ABC list.
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    if (objeto == ui_->eFlagAbc) return false;
    // Escape cancels the dialog, as in every modal dialog.
    if (tecla->key() == Qt::Key_Escape) return false;
    // In the flag fields only digits and Backspace get through; editing keys keep working.
    const QString texto = tecla->text();
    if (tecla->key() == Qt::Key_Backspace || texto.isEmpty()) return false;
    return !(texto.size() == 1 && texto[0].isDigit() && texto[0].unicode() < 128);
}

} // namespace tarifex
