#pragma once
// The column map dialog: a modal window over the batch window, bound to its model FormConfig.
#include <QDialog>

#include <functional>
#include <memory>

namespace tarifex {

class FormConfig;
class LigacaoControles;

class TFormConfig : public QDialog {
    Q_OBJECT
  public:
    using Despacho = std::function<bool(const std::function<void()>&)>;
    // `despachar` runs the model's handlers (failures to the error handler); "Ok" runs the save
    // through it and ends the dialog with Accepted whatever the save did.
    TFormConfig(FormConfig& modelo, Despacho despachar, QWidget* dono = nullptr);
    ~TFormConfig() override;
    QWidget* widgetDe(const QString& nome) const;

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void construir();
    FormConfig& m_;
    Despacho despachar_;
    std::unique_ptr<LigacaoControles> ligacao_;
};

} // namespace tarifex
