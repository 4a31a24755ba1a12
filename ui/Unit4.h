// The distant-kindred window: the end of the road for an estate with neither
// a residuary heir nor a sharer other than a spouse. It only greets the user;
// nothing is calculated for the distant kindred.
#pragma once

#include <QWidget>

class QLabel;

class TZEForm : public QWidget {
    Q_OBJECT

public:
    TZEForm();

    QLabel* Label1 = nullptr;
};
