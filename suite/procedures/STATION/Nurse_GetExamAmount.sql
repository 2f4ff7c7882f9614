-- The price of an exam for a rate letter (A to H; blanks and case do not
-- matter): the laboratory ("LB"), x-ray ("XR") and ultrasound ("US") exam
-- masters, any other department the "other revenue" items of its section.
-- No row for an unknown exam or letter.
-- params: revenueid, rateclass, examid
SELECT Amount FROM (
    SELECT CASE UPPER(TRIM(:rateclass))
               WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH
           END AS Amount
    FROM BUILD_FILE..tbCoLabExam
    WHERE :revenueid = 'LB' AND LabexamID = :examid
    UNION ALL
    SELECT CASE UPPER(TRIM(:rateclass))
               WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH
           END
    FROM BUILD_FILE..tbCoXrayExam
    WHERE :revenueid = 'XR' AND XrayexamID = :examid
    UNION ALL
    SELECT CASE UPPER(TRIM(:rateclass))
               WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH
           END
    FROM BUILD_FILE..tbCoultraExam
    WHERE :revenueid = 'US' AND UltraexamID = :examid
    UNION ALL
    SELECT CASE UPPER(TRIM(:rateclass))
               WHEN 'A' THEN RateA WHEN 'B' THEN RateB WHEN 'C' THEN RateC WHEN 'D' THEN RateD
               WHEN 'E' THEN RateE WHEN 'F' THEN RateF WHEN 'G' THEN RateG WHEN 'H' THEN RateH
           END
    FROM BUILD_FILE..TBCOOTHERREVENUE
    WHERE :revenueid NOT IN ('LB', 'XR', 'US') AND SectionID = :revenueid AND OTHERREVENUEID = :examid
)
WHERE UPPER(TRIM(:rateclass)) IN ('A', 'B', 'C', 'D', 'E', 'F', 'G', 'H')
LIMIT 1;
