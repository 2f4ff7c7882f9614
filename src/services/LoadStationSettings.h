// The settings loader: fills the hospital identity and the station's nursing
// switches and limits, then reloads the key and value settings.
#pragma once

#include "services/SettingsVariables.h"

class clsSettings;

namespace data {
class Connection;
}

// Runs the whole load on `db` and never fails towards its caller:
// 1. resets the per-load switches and limits (off / 0);
// 2. reads the first row of "Select * from PATIENT_DATA..tbHospitalInfo";
// 3. reads the first row of "Select * from STATION..tbNursing_Settings";
// 4. calls settings.LoadParameters(db, vars.StationLabel).
// Every step is guarded on its own: a table that cannot be read or has no row
// leaves its variables as step 1 or the previous load left them and the load
// goes on; a missing column, a Null or a value that does not convert leaves
// just that variable; an error in step 4 ends that reload where it happened.
// Texts are taken as stored; switches from a bit, a number (on when not zero)
// or a text reading as a number or as true/false; limits rounded half to even
// to a 16-bit whole number.
void loadStationSettings(data::Connection& db, SettingsVariables& vars, clsSettings& settings);
