#pragma once
// The host's "Sair": the menu entry that leaves the program, also as Ctrl+Q from any of its
// windows, the plug-in's borderless workbench and its modal windows included.
class QAction;
class QMenu;
class QWidget;

namespace host {

// Adds "Sair" to `menu` with its application-wide shortcut, connected to `sair`.
QAction* criarSair(QMenu* menu, QWidget* janela);

// Closes every window through its own close path (a batch window writes its list file there),
// then ends the program, unless a window refused to close.
void sair();

} // namespace host
