// The medicine request window with a route ("Pharmacy Request Entry"), which
// the request menu opens when NurseShowRoute is on and NurseShowDosage off:
// the columns of the entry with dosage, column 4 headed "Route" and taking
// the route as typed. The route is entered but not sent with the request.
#pragma once

#include "requests/frmPHEntrywithDosage.h"

class frmPHEntrywithRouting : public frmPHEntrywithDosage
{
    Q_OBJECT

public:
    frmPHEntrywithRouting();

    static constexpr int colRoute = colFreeDosage;

protected:
    requests::RequestLine lineAt(int row) const override;
};
