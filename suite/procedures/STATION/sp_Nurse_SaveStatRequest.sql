-- Adds one laboratory exam of the orders cart being sent to the sending
-- user's work list (every laboratory row, whatever its priority). The work
-- list names the send: the laboratory request form finds the send's requests
-- through it.
-- params: examid, specimenid, sectionid, userid, stat, stationid, transdate
INSERT INTO STATION..tbNurse_StatRequest (ExamID, SpecimenID, SectionID, UserID, Stat, StationID, TransDate)
VALUES (:examid, :specimenid, :sectionid, :userid, :stat, :stationid, todate(:transdate));
