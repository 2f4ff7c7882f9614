-- Enters a pending operation request of a station. It reaches the planner
-- once the operating room confirms it. Arguments 12 to 25 are accepted and
-- not used.
-- params: schedule, summary, schedule2, idnum, userid, operationcode, surgeonid, anesthesiologistid, hospnum, stationid, remarks, a12?, a13?, a14?, a15?, a16?, a17?, a18?, a19?, a20?, a21?, a22?, a23?, a24?, a25?, operationname?
INSERT INTO SCHEDULE..tbORScheduleRequest
    (IDNum, HospNum, StationID, ScheduleDate, Summary, OperationCode, OperationName, SurgeonID, AnesthesiologistID,
     Remarks, UserID, TransDate, Status)
VALUES (TRIM(:idnum), TRIM(:hospnum), TRIM(:stationid), todate(:schedule), :summary, TRIM(:operationcode),
        :operationname, TRIM(:surgeonid), TRIM(:anesthesiologistid), :remarks, :userid, GETDATE(), '');
