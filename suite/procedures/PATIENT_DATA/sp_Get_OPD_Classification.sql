-- The rate type of an out-patient visit ("A" personal/cash, "H" HMO, other
-- letters); no row for an admission or an unknown number.
-- params: idnum
SELECT RateType
FROM PATIENT_DATA..tbOutPatient
WHERE IDNum = :idnum;
