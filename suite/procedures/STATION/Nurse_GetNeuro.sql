-- The neurology examinations of an admission that have a result, newest
-- request first: exam code and name, request time, charge slip, request
-- number, section ("A" for an EEG, else EMG-NCV) and the file number by which
-- the reports are opened.
-- params: idnum
SELECT e.ItemID AS "Code", e.ExamName AS "Description", e.TransDate AS "Request Date/Time",
       e.ChargeSlip AS "Charge Slip", e.RequestNum AS "Request No.",
       CASE WHEN e.SectionID = 'EEG' THEN 'A' ELSE e.SectionID END AS "Section", e.FileNumber AS "File Number"
FROM STATION..tbNurseExamResult e
WHERE e.IDNum = TRIM(:idnum) AND e.RevenueID = 'NE' AND e.ResultDate IS NOT NULL
ORDER BY e.TransDate DESC, e.RequestNum DESC;
