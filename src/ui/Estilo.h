#pragma once
// The look of the workbench window: a white sheet of titled cards, the status banner in green.
#include <QString>

namespace tarifex {

QString estiloDoWorkbench();

} // namespace tarifex
