/*
 * Supplies the workbench's look: one Qt style sheet for its widgets and a helper that prepares
 * drop-down lists to follow it. The sheet reaches widgets by class, by object name (#btGravar) and
 * by the dynamic property `papel`, so a renamed widget or a changed `papel` value silently loses
 * its rules. The two functions belong together, since the list rules in the sheet take full effect
 * only on a combo box that has been through prepararLista.
 */
#include "ui/Estilo.h"

#include <QComboBox>
#include <QStyledItemDelegate>

namespace tarifex {

// An object name outweighs a property or a state in Qt's cascade. That is why eLucro gets 14px
// even where `papel` says 12px, and why btGravar has its own :disabled rule: without it the plain
// :disabled colours would lose and the button would stay green. Between rules of equal weight the
// later one wins, so colunaValor must follow the rule it shares with colunaGrade to change the
// background, and btGravar's :disabled must stay below its :hover.
QString estiloDoWorkbench() {
    // The raw string lets the property values keep their quotes unescaped, but it ends at the
    // first closing parenthesis followed directly by a double quote, so that pair must not appear
    // in the sheet. Qt matches `papel` when it polishes a widget, so the property has to be set
    // before that, or the widget polished again. In the QGroupBox rules, margin-top leaves the
    // room in which the title is drawn; without it the title would overlap the frame.
    return QStringLiteral(R"(
QWidget#conteudo, QWidget#conteudoCompras { background: #ffffff; }
QFrame#barraTitulo { background: #1f3b5c; }
QLabel#FCaption { color: #ffffff; font-weight: bold; font-size: 16px; }
QLabel#Label8 { color: #e8eef5; font-weight: bold; }

QFrame[papel="secao"] { border: 1px solid #d6dde6; border-radius: 4px; background: #ffffff; }
QFrame[papel="acoes"] { border: 1px solid #d6dde6; border-radius: 4px; background: #f6f8fb; }
QLabel[papel="tituloSecao"] { color: #1f3b5c; font-weight: bold; font-size: 12px; padding-bottom: 3px;
                              border-bottom: 1px solid #e3e8ee; }
QLabel[papel="cabecalho"] { color: #6b7785; }
QLabel[papel="legenda"] { color: #2b3440; }
QLabel[papel="legendaPequena"] { color: #6b7785; }
QLabel[papel="destaque"] { color: #1f3b5c; font-weight: bold; }
QLabel[papel="etiqueta"] { color: #6b7785; font-weight: bold; }
QFrame[papel="traco"] { color: #e3e8ee; }

QLineEdit { border: 1px solid #b9c3ce; border-radius: 2px; padding: 1px 3px; min-height: 18px;
            selection-background-color: #2d6cdf; selection-color: #ffffff; }
QLineEdit:focus { border: 1px solid #2d6cdf; }
QLineEdit[papel="preco"] { font-weight: bold; }
QLineEdit[papel="resultado"] { font-weight: bold; font-size: 12px; }
QLineEdit[papel="chave"] { font-size: 13px; font-weight: bold; min-height: 22px; }
QLineEdit#eLucro { font-size: 14px; }
QComboBox, QDateEdit { border: 1px solid #b9c3ce; border-radius: 2px; padding: 1px 4px; min-height: 18px;
                       background: #ffffff; }
QComboBox:focus, QDateEdit:focus { border: 1px solid #2d6cdf; }
QComboBox:disabled, QDateEdit:disabled { color: #8a929c; background: #f1f3f6; }
QComboBox[papel="chave"] { font-size: 13px; font-weight: bold; min-height: 22px; }
/* Every drop-down of the workbench and of its dialogs opens a plain list below itself: the menu look
   of the default popup draws the current and the hovered entry as empty white boxes under this
   style. */
QComboBox { combobox-popup: 0; }
/* The open lists of the drop-downs and the calendar of the date pickers: the current and the hovered
   entry in the selection colours, so that the highlight never hides its text. */
QComboBox QAbstractItemView { background: #ffffff; color: #1f2a36; border: 1px solid #b9c3ce; outline: 0;
                              selection-background-color: #2d6cdf; selection-color: #ffffff; }
QComboBox QAbstractItemView::item { min-height: 20px; padding: 0 4px; }
QComboBox QAbstractItemView::item:selected, QComboBox QAbstractItemView::item:hover {
    background: #2d6cdf; color: #ffffff; }
QCalendarWidget QAbstractItemView { background: #ffffff; color: #1f2a36; outline: 0;
                                    selection-background-color: #2d6cdf; selection-color: #ffffff; }
QCalendarWidget QAbstractItemView:disabled { color: #9aa4af; }

QPushButton { border: 1px solid #aab5c2; border-radius: 3px; padding: 4px 12px; color: #1f2a36;
              background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #eaeef3); }
QPushButton:hover { background: #e3ebf5; }
QPushButton:pressed { background: #d0dcea; }
QPushButton:focus { border: 1px solid #2d6cdf; }
QPushButton:disabled { color: #9aa4af; border-color: #d3d9e0; background: #f4f6f8; }
QPushButton#btGravar { background: #2e7d32; color: #ffffff; border-color: #25662a; font-weight: bold; }
QPushButton#btGravar:hover { background: #358a3a; }
QPushButton#btGravar:disabled { background: #b5d3b9; border-color: #b5d3b9; color: #f1f7f2; }

QGroupBox { border: 1px solid #d6dde6; border-radius: 4px; margin-top: 9px; padding-top: 6px;
            color: #1f3b5c; font-weight: bold; background: #ffffff; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px; }

QLabel#Panel1 { background: rgb(0, 128, 64); color: #ffffff; font-weight: bold; font-size: 16px;
                padding: 4px 12px; border-radius: 3px; }
QLabel#lblProduto { font-size: 15px; font-weight: bold; color: #1f3b5c; }
QLabel#lblCodigo { font-size: 15px; font-weight: bold; color: #2d6cdf; }
QLabel#eBikeUsada { color: #c62828; font-weight: bold; font-size: 13px; }
QLabel#lblItens { color: #4a5562; }
QLabel#Label30 { color: #2e7d32; font-weight: bold; }
QLabel#Label57, QLabel#Label61 { color: #4a5562; }
QLabel#LabelLucroAlvora { color: #1f3b5c; font-weight: bold; }
QFrame#panEmbalagem { border: 1px solid #c9d2dc; border-radius: 8px; background: #f1f4f8; }

QLabel[papel="colunaGrade"], QLabel[papel="colunaValor"] {
    color: #3a4654; font-weight: bold; padding: 3px 6px; border-bottom: 1px solid #d6dde6; background: #eef2f7; }
QLabel[papel="colunaValor"] { background: #e9f3ec; }
QLabel[papel="linhaGrade"] { color: #3a4654; font-weight: bold; padding: 3px 10px 3px 2px;
                             border-bottom: 1px solid #eceff3; }
QLabel[papel="celula"], QLabel[papel="celulaTotal"], QLabel[papel="celulaValor"], QLabel[papel="celulaVazia"] {
    padding: 3px 6px; border-bottom: 1px solid #eceff3; }
QLabel[papel="celulaTotal"] { font-weight: bold; background: #f6f8fb; }
QLabel[papel="celulaValor"] { background: #f7fbf8; }
QLabel[papel="valorChegada"] { font-weight: bold; color: #1f2a36; }
QLabel[papel="codigo"] { color: #2d6cdf; font-weight: bold; }
QCheckBox[papel="chaveRodape"] { font-weight: bold; }

QScrollArea#panCompras { border: 2px solid #1f3b5c; background: #ffffff; }
QLabel[papel="tituloVisao"] { font-size: 16px; font-weight: bold; color: #1f3b5c; }
QLabel[papel="tituloLoja"] { font-size: 13px; font-weight: bold; color: #ffffff; background: #1f3b5c;
                             padding: 3px 8px; border-radius: 3px; }
)");
}

// Call it once the combo box has its final view, because the delegate is set on the current view
// and a later setView would lose it. The pointer must not be null.
void prepararLista(QComboBox* lista) {
    // The combo box's default delegate does not follow the ::item rules, so the row height,
    // padding and hover colours of the sheet need a QStyledItemDelegate. Its parent is the combo
    // box, which deletes it. The row limit below depends on the sheet too: Qt ignores it for a
    // menu-style popup, and combobox-popup: 0 turns that style off. A list of thirteen fits under
    // the limit of 20, and one of 21 would scroll.
    lista->setItemDelegate(new QStyledItemDelegate(lista));
    // The thirteen stores open in full, as the menu look showed them, with no scrolling.
    lista->setMaxVisibleItems(20);
}

} // namespace tarifex
