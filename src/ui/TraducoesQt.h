#pragma once
// Qt's own texts (the standard buttons, the file dialogs) in Brazilian Portuguese, as the rest of
// the windows read: Qt's translations of Debian's qt6-translations-l10n, from Qt's translations
// folder. Used at start by the plug-in and by the stand-in host.

namespace tarifex {

// Installs the translations in the running application once (a second call, also from another
// copy of this code in the same process, finds them installed). False without an application or
// when the translation files are missing; Qt's texts then stay in English.
bool CarregarTraducoesQt();

} // namespace tarifex
