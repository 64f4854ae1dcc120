#pragma once

#include "exercises/screens/shared/ThreePartPicture.h"

#include <QHash>
#include <QImage>

class QPainter;
class ReportBrowser;
class ResourceLibrary;

// The skin pictures of the reports' grid.
struct ReportGridPictures {
    ThreePartPicture HeaderUp;
    ThreePartPicture HeaderDown;
    QImage SortAscending;
    QImage SortDescending;
    QImage Row;
    QImage RowHover;
    ThreePartPicture More;
    ThreePartPicture MoreHover;
    ThreePartPicture MorePressed;
    // The kind pictures "Typ_<100 + kind>" of the contents window by name.
    QHash<QString, QImage> KindIcons;

    // Whatever the library holds of them; a missing picture is left out.
    static ReportGridPictures From(const ResourceLibrary& library);
};

// Paints the grid of the shown report in the grid's own coordinates: the
// header with the sorted column and its arrow, the shown records with the
// hovered row, the progress bars, the task icons, the dates and the
// "Więcej" buttons.
void PaintReportGrid(QPainter& painter, const ReportBrowser& browser, const ReportGridPictures& pictures);
