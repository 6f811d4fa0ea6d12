#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace ovanta {

// The About box: borderless, grey, with the version line. It keeps its own colours rather than
// the common look.
class frmabout : public QDialog {
    Q_OBJECT

  public:
    struct Version {
        int Major = 0;
        int Minor = 0;
        int Revision = 0;
    };

    // The program's own version, from the build.
    static Version ProgramVersion();

    explicit frmabout(QWidget* parent = nullptr, Version version = ProgramVersion());

    QString VersionLine() const;
    QString ShuffleLine() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Version m_version;
    QLabel* m_versionPanel = nullptr;
    QLabel* m_shufflePanel = nullptr;
    QPushButton* m_exit = nullptr;
};

}  // namespace ovanta
