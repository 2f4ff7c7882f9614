-- Adds one nurse's note: the note's own date and time ("mm/dd/yyyy hh:mm:ss
-- AM/PM"), its text, shift, author and station; the entry date is the
-- server's time of the save.
-- params: idnum, transdate, notes, dayshift, userid, stationid
INSERT INTO STATION..tbNurseNotes (IDNum, Transdate, Dayshift, Notes, UserID, StationID, EntryDate)
VALUES (TRIM(:idnum), todate(:transdate), :dayshift, :notes, :userid, :stationid, GETDATE());
