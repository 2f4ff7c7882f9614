-- Records one set of vital signs of an admission or visit, as typed: the
-- server's time of the save ("MM/DD/YYYY hh:mm:ss AM/PM"), blood pressure
-- ("systolic/diastolic"), temperature, pulse rate, respiratory rate, the
-- validated user, oxygen saturation, the monitoring profile's text and code
-- and the status ("DONE").
-- params: idnum, transdate, bloodpressure, temperature, pulserate, respiratoryrate, userid, o2sat, protocol, profilecode, status
INSERT INTO STATION..tbNurseVitalSigns
    (IDNum, TransDate, BloodPressure, Temperature, PulseRate, RespiratoryRate, UserID, O2Sat, Protocol,
     ProfileCode, Status, Remarks2, ScheduleTime)
VALUES (TRIM(:idnum), todate(:transdate), :bloodpressure, :temperature, :pulserate, :respiratoryrate, :userid,
        :o2sat, :protocol, :profilecode, :status, '', NULL);
