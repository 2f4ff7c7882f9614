-- The radiology result of one request for printing, by department:
-- 1 x-ray, 2 CT, 3 ultrasound.
-- params: requestnum, department
SELECT XrayNum, Interpretation, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4
FROM RADIOLOGY..tbXRResult WHERE Requestnum = TRIM(:requestnum) AND CAST(:department AS INTEGER) = 1
UNION ALL
SELECT XrayNum, Interpretation, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4
FROM RADIOLOGY..tbCTResult WHERE Requestnum = TRIM(:requestnum) AND CAST(:department AS INTEGER) = 2
UNION ALL
SELECT XrayNum, Interpretation, TelNum, ControlNum, Radiologist2, Remarks, RadCode, Radiologist3, Radiologist4
FROM RADIOLOGY..tbUlResult WHERE Requestnum = TRIM(:requestnum) AND CAST(:department AS INTEGER) = 3;
