-- The rehabilitation-medicine (physical therapy) results of an admission,
-- newest result first: charge slip, request, exam, result date and the three
-- texts of the result.
-- params: idnum
SELECT e.ChargeSlip AS "REF. NO", e.RequestNum AS "REQ. NO", e.ExamName AS "EXAM. NAME",
       e.ResultDate AS "RESULT DATE", e.Result AS "result", e.InitialEvaluation AS "INITIALEVALUATION",
       e.Endorsement AS "Endorsement"
FROM STATION..tbNurseExamResult e
WHERE e.IDNum = TRIM(:idnum) AND e.RevenueID = 'PT' AND e.ResultDate IS NOT NULL
ORDER BY e.ResultDate DESC, e.RequestNum DESC;
