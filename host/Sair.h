#pragma once
// The host's "Sair": the menu entry that leaves the program, also as Ctrl+Q from any of its
// windows, the plug-in's borderless workbench included.
class QAction;
class QMenu;
class QWidget;

namespace host {

// Adds "Sair" to `menu` with its application-wide shortcut; the caller connects it to what ends
// the program.
QAction* criarSair(QMenu* menu, QWidget* janela);

} // namespace host
