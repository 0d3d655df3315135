#pragma once

#include <QProgressBar>

// A progress bar drawn flat in its palette: the track in Base, the part done in Highlight. Styles shade
// both (Fusion lightens its fill from the top and rings its track in a colour of its own), which would
// take the two below the contrast the program chose for them; the bar's behaviour, and what screen
// readers are told of it, stay Qt's.
class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};
