/*
 * Shows modal dialogs on behalf of a running operation and puts the focus back afterwards. Each
 * dialog method keeps the same order: focoAtual notes the active window and its focused control,
 * the dialog runs, and devolverFoco restores them before the answer is returned. Message texts
 * pass through quebrasDeLinha and file filters through filtroQt on their way to Qt. The wait
 * cursor is tracked by a flag, so that each override is matched by one restore.
 */
#include "ui/QtInteracao.h"

#include "ui/Pintura.h"
#include "ui/TFormFlags.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace tarifex {

QtInteracao::~QtInteracao() {
    // Override cursors form a stack for the whole application, so one left here would outlive this
    // object.
    if (cursorOcupado_) QApplication::restoreOverrideCursor();
}

QString QtInteracao::quebrasDeLinha(const QString& texto) {
    QString r = texto;
    // The pair goes first: replacing the single "\r" first would turn "\r\n" into two line breaks.
    r.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    r.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return r;
}

QString QtInteracao::filtroQt(const QString& filtro) {
    if (!filtro.contains(QLatin1Char('|'))) return filtro;
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList r;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QString padroes = partes[i + 1];
        padroes.replace(QLatin1Char(';'), QLatin1Char(' '));
        r << QStringLiteral("%1 (%2)").arg(partes[i], padroes);
    }
    return r.join(QStringLiteral(";;"));
}

QtInteracao::FocoAnterior QtInteracao::focoAtual() {
    // Every dialog starts here: the windows under it show what is held for the next paint.
    mostrarAtualizacoesRetidas();
    QWidget* ativa = QApplication::activeModalWidget();
    if (!ativa) ativa = QApplication::activeWindow();
    // Both are held as QPointer, so a widget destroyed while the dialog is open reads as null in
    // devolverFoco.
    return {ativa, ativa ? ativa->focusWidget() : nullptr};
}

void QtInteracao::devolverFoco(const FocoAnterior& anterior) {
    // Falls back to the workbench window when the earlier window is gone or hidden. In that case
    // the remembered control is left alone, since it belongs to another window.
    QWidget* janela =
        anterior.janela && anterior.janela->isVisible() ? anterior.janela.data() : janela_.data();
    if (!janela || !janela->isVisible()) return;
    janela->activateWindow();
    if (anterior.janela == janela && anterior.controle && anterior.controle->isVisible() &&
        anterior.controle->isEnabled())
        anterior.controle->setFocus(Qt::ActiveWindowFocusReason);
}

void QtInteracao::informar(const QString& texto) {
    const FocoAnterior anterior = focoAtual();
    QMessageBox::information(janela_, QStringLiteral("Informação"), quebrasDeLinha(texto));
    devolverFoco(anterior);
}

void QtInteracao::erro(const QString& texto) {
    const FocoAnterior anterior = focoAtual();
    QMessageBox::critical(janela_, QStringLiteral("Erro"), quebrasDeLinha(texto));
    devolverFoco(anterior);
}

void QtInteracao::mensagem(const QString& texto, const QString& titulo) {
    const FocoAnterior anterior = focoAtual();
    QMessageBox caixa(QMessageBox::NoIcon, titulo.isEmpty() ? QStringLiteral("Tarifex") : titulo,
                      quebrasDeLinha(texto), QMessageBox::Ok, janela_);
    caixa.exec();
    devolverFoco(anterior);
}

bool QtInteracao::confirmar(const QString& texto, const QString& titulo) {
    const FocoAnterior anterior = focoAtual();
    // No is the default answer: Enter alone never confirms a write.
    const auto resposta = QMessageBox::question(janela_, titulo, quebrasDeLinha(texto),
                                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    devolverFoco(anterior);
    // Escape or closing the box counts as No, so only a chosen Yes returns true.
    return resposta == QMessageBox::Yes;
}

QString QtInteracao::escolherArquivo(const QString& titulo, const QString& filtro) {
    const FocoAnterior anterior = focoAtual();
    const QString arquivo = QFileDialog::getOpenFileName(janela_, titulo, QString(), filtroQt(filtro));
    devolverFoco(anterior);
    return arquivo;
}

// Returns an empty string when the dialog is cancelled.
QString QtInteracao::escolherArquivoEm(const QString& titulo, const QString& filtro, const QString& pasta,
                                       const QString& arquivo, const QString& extensao) {
    const FocoAnterior anterior = focoAtual();
    QFileDialog dialogo(janela_, titulo, pasta, filtroQt(filtro));
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    // Accepts the extension with or without its dot: ".xls" and "xls" both give "xls".
    dialogo.setDefaultSuffix(QString(extensao).remove(0, extensao.startsWith(QLatin1Char('.')) ? 1 : 0));
    if (!arquivo.isEmpty()) dialogo.selectFile(arquivo);
    const QString escolhido = dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()
                                  ? dialogo.selectedFiles().constFirst()
                                  : QString();
    devolverFoco(anterior);
    return escolhido;
}

QString QtInteracao::escolherArquivoSalvar(const QString& titulo, const QString& filtro,
                                           const QString& extensao) {
    const FocoAnterior anterior = focoAtual();
    QFileDialog dialogo(janela_, titulo, QString(), filtroQt(filtro));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    // Qt appends this suffix to a typed name that has none.
    dialogo.setDefaultSuffix(QString(extensao).remove(0, extensao.startsWith(QLatin1Char('.')) ? 1 : 0));
    const QString escolhido = dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()
                                  ? dialogo.selectedFiles().constFirst()
                                  : QString();
    devolverFoco(anterior);
    return escolhido;
}

void QtInteracao::bipe(bool) {
    QApplication::beep();
}

void QtInteracao::pintar() {
    // An unset espacarPinturas is tested before it is called, because calling an empty
    // std::function throws; the paint is then not spaced.
    pintarJanelas(espacarPinturas && espacarPinturas());
}

void QtInteracao::cursorEspera(bool espera) {
    // Requests do not nest: after two calls with true, a single false restores the cursor.
    if (espera == cursorOcupado_) return;
    cursorOcupado_ = espera;
    if (espera)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

bool QtInteracao::editarFlags(DadosFlags& dados) {
    const FocoAnterior anterior = focoAtual();
    TFormFlags dialogo(janela_);
    dialogo.carregar(dados);
    const bool ok = dialogo.exec() == QDialog::Accepted;
    // The caller's data changes only on acceptance; after a cancel it is as it was passed in.
    if (ok) dados = dialogo.dados();
    devolverFoco(anterior);
    return ok;
}

} // namespace tarifex
