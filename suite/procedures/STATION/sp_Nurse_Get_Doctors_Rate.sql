-- A doctor's professional fee for a rate letter (A to H); no row for an
-- unknown doctor or letter.
-- params: doctorid, rateclass
SELECT CASE UPPER(:rateclass)
           WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
           WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH
       END AS Amount
FROM BUILD_FILE..tbCoDoctor
WHERE DoctorID = :doctorid
  AND UPPER(:rateclass) IN ('A', 'B', 'C', 'D', 'E', 'F', 'G', 'H');
