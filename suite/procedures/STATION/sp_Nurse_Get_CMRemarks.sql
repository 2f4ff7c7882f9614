-- The standard remarks of a category (10: the reasons of cancellations and
-- returns), active ones only. Columns by position: Code, Remarks.
-- params: category
SELECT RemarksID AS Code, Remarks
FROM STATION..tbNurseCMRemarks
WHERE Category = :category AND Status = 'A'
ORDER BY RemarksID;
