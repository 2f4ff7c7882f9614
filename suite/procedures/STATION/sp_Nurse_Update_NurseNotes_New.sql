-- Changes the shift, date and time and text of one nurse's note, by its number.
-- params: dayshift, transdate, notes, transnum
UPDATE STATION..tbNurseNotes
SET Dayshift = :dayshift, Transdate = todate(:transdate), Notes = :notes, UpdatedDate = GETDATE()
WHERE TransNum = CAST(:transnum AS INTEGER);
