#pragma once
// The look of the workbench window: a white sheet of titled cards, the status banner in green.
#include <QString>

class QComboBox;

namespace tarifex {

QString estiloDoWorkbench();
// Gives a drop-down list the plain item view whose current and hovered entries the style above
// colours: the menu look of the default popup draws them as empty white boxes.
void prepararLista(QComboBox* lista);

} // namespace tarifex
