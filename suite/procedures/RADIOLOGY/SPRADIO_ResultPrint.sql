-- Stores one radiology result in the print buffer of the user (argument 18)
-- and admission (argument 8), each value in its column, for RadioResult.Rpt.
-- params: patientname, hospnum, doctor, examname, civilstatus, age, sex, admnum, xraynum, roomid, transdate, interpretation, reader, address, telnum, filenum, controlnum, userid, radiologist2, remarks, blank21, radcode, radiologist3, radiologist4
INSERT INTO RADIOLOGY..tbRadioResult
    (UserID, AdmNum, PatientName, HospNum, Doctor, ExamName, CivilStatus, Age, Sex, XrayNum, RoomID, TransDate,
     Interpretation, Reader, Address, TelNum, FileNum, ControlNum, Radiologist2, Remarks, Blank21, RadCode,
     Radiologist3, Radiologist4)
VALUES
    (:userid, :admnum, :patientname, :hospnum, :doctor, :examname, :civilstatus, :age, :sex, :xraynum, :roomid,
     :transdate, :interpretation, :reader, :address, :telnum, :filenum, :controlnum, :radiologist2, :remarks,
     :blank21, :radcode, :radiologist3, :radiologist4);
