#pragma once
// The flags dialog "Flags": the six numeric flags and the ABC class of the product family.
#include "common/Interacao.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TFormFlags;
}

namespace tarifex {

class TFormFlags : public QDialog {
    Q_OBJECT
  public:
    explicit TFormFlags(QWidget* dono = nullptr);
    ~TFormFlags() override;

    // Fills the fields: the flags as given, the ABC list on the letter (no entry when it is none).
    void carregar(const DadosFlags& dados);
    // The values as edited: the flags' texts, the selected letter (empty for the empty entry or none).
    DadosFlags dados() const;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    std::unique_ptr<Ui::TFormFlags> ui_;
};

} // namespace tarifex
